#include "framework/Movie.h"

Movie::Movie(std::string path, double duration) : m_path(std::move(path)), m_duration(duration) {}

#pragma once
#include <string>

#include "framework/RuntimeException.h"

namespace System {
/// Whether the library can be loaded and holds a function of that name.
bool IsFunctionAvailable(const std::string& name, const std::string& library);
/// The address of the function; throws FunctionNotFoundException when it cannot be found.
void* FunctionAddress(const std::string& name, const std::string& library);
/// Folders searched, before the system's own paths, for a library named by its short name (tests).
void SetLibrarySearchPath(const std::string& folder);
}

/// A function of a library, declared by name and signature and looked up at the call.
template <class Signature>
class DeclaredFunction;

template <class R, class... Args>
class DeclaredFunction<R(Args...)> {
public:
    DeclaredFunction(std::string name, std::string library)
        : m_name(std::move(name)), m_library(std::move(library)) {}
    R operator()(Args... args) const
    {
        auto fn = reinterpret_cast<R (*)(Args...)>(System::FunctionAddress(m_name, m_library));
        return fn(args...);
    }

private:
    std::string m_name, m_library;
};

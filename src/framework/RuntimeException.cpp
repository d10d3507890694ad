/*
 * Defines the framework's exception classes. Each passes its message to std::runtime_error and
 * returns its own name from ClassName, so a handler that holds the base type can report which
 * failure it caught.
 */
#include "framework/RuntimeException.h"

RuntimeException::RuntimeException(const std::string& message) : std::runtime_error(message) {}
const char* RuntimeException::ClassName() const { return "RuntimeException"; }

NilObjectException::NilObjectException(const std::string& message) : RuntimeException(message) {}
const char* NilObjectException::ClassName() const { return "NilObjectException"; }

FunctionNotFoundException::FunctionNotFoundException(const std::string& message) : RuntimeException(message) {}
const char* FunctionNotFoundException::ClassName() const { return "FunctionNotFoundException"; }

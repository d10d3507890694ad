#pragma once
#include <stdexcept>
#include <string>

/// Base of every failure the framework raises; handlers that catch nothing pass it to UnhandledException.
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const std::string& message = {});
    /// The failure's class name as reported ("NilObjectException").
    virtual const char* ClassName() const;
};

/// Raised when code uses a reference that holds nothing.
class NilObjectException : public RuntimeException {
public:
    explicit NilObjectException(const std::string& message = "the object does not exist");
    const char* ClassName() const override;
};

/// Raised when a function declared by name cannot be found in its library.
class FunctionNotFoundException : public RuntimeException {
public:
    explicit FunctionNotFoundException(const std::string& message);
    const char* ClassName() const override;
};

#pragma once
// Errors of the storage layer: a path outside the base folder, or a stored value that does not have the
// shape the caller asked for. Both carry a message that names the file and, where there is one, the key.
#include <stdexcept>
#include <string>

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveFormatError : public StorageError {
public:
    using StorageError::StorageError;
};

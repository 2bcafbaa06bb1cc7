#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace nolie {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What is in a record's place cannot be a record, and never will: it is damaged, not merely unreadable now.
struct DamagedRecord : StoreError {
    using StoreError::StoreError;
};

/// Keeps named records, each one text, from run to run. Every operation throws StoreError when it fails.
class Store {
public:
    virtual ~Store() = default;

    /// Nothing if there is no such record. Throws DamagedRecord if what is there cannot be one, and a plain
    /// StoreError if it cannot be read now (a disk that fails, a permission refused).
    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// All or nothing: whatever happens, the record is afterwards the whole old text or the whole new one.
    virtual void write(const std::string& name, const std::string& text) = 0;
    /// Moves a record that cannot be read to where no write will replace it.
    virtual void setAside(const std::string& name) = 0;
};

}  // namespace nolie

#ifndef QL_MANAGER_H
#define QL_MANAGER_H

#include <string>

namespace ql {

/// Base of every engine service. Each concrete manager is a singleton reached
/// through its own static getInstance, constructed on first use and destroyed
/// at process exit in the reverse order of construction.
class Manager {
public:
    virtual ~Manager();
    /// The base sets the started flag and returns 0.
    virtual int startUp();
    /// The base clears the started flag.
    virtual void shutDown();

    /// Names the manager ("GameManager" ...); each sets its own when made.
    void setType(const std::string& newType) { type = newType; }
    /// The manager's name, as setType gave it.
    const std::string& getType() const { return type; }
    /// True from a successful startUp to shutDown.
    bool isStarted() const { return started; }

protected:
    Manager() = default;
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    /// The manager's name (getType).
    std::string type;
    /// Set by startUp, cleared by shutDown (isStarted).
    bool started = false;
};

} // namespace ql

#endif

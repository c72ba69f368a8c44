#ifndef QL_EVENT_H
#define QL_EVENT_H

#include <cstddef>
#include <string>

namespace ql {

/// Base of every event. An event lives on its raiser's stack for the length of its
/// synchronous delivery; receivers tell events apart by the type string, each class's TYPE.
class Event {
public:
    /// The type of an event whose class has not set its own.
    static constexpr const char* UNDEFINED_TYPE = "ql::undefined";

    Event() : type(UNDEFINED_TYPE) {}
    /// For event classes: the type set once, as the event is made (events
    /// are made on every move and every frame, so no second assignment).
    explicit Event(const char* eventType) : type(eventType) {}
    virtual ~Event() = default;

    /// Names the event's kind: the engine's start with "ql::", a game's own are plain words.
    void setType(const std::string& newType) { type = newType; }
    /// The kind of event, which receivers compare with each class's TYPE.
    const std::string& getType() const { return type; }
    /// Whether getType() is this text. Every handler asks it of every event it
    /// gets, so the lengths are compared first (a literal's length is known
    /// when this is compiled).
    bool hasType(const char* typeName) const {
        const std::size_t length = std::char_traits<char>::length(typeName);
        return type.size() == length && std::char_traits<char>::compare(type.data(), typeName, length) == 0;
    }

private:
    std::string type;
};

} // namespace ql

#endif

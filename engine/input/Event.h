#pragma once
// What a listener callback receives besides its own arguments.
// Ownership: events live on the dispatcher's stack for the duration of one dispatch.

#include <string>

namespace engine {

class Node;

class Event {
public:
    enum class Type { Touch, Keyboard, Custom };

    explicit Event(Type type) : m_type(type) {}
    virtual ~Event() = default;

    Type getType() const { return m_type; }
    /// Stops delivery to the remaining listeners.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    /// The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* node) { m_currentTarget = node; }

private:
    Type m_type;
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

class EventCustom : public Event {
public:
    EventCustom(const std::string& name, void* userData) : Event(Type::Custom), m_name(name), m_userData(userData) {}
    const std::string& getEventName() const { return m_name; }
    void* getUserData() const { return m_userData; }

private:
    std::string m_name;
    void* m_userData;
};

}  // namespace engine

#pragma once
// Named notifications posted to observers.
//
// Ownership: a process-wide singleton. Targets and filter objects are non-owning references:
// an observer must remove itself (removeAllObservers) before it dies. Handlers are copied in.
// Adding or removing observers from inside a handler is safe; an observer removed during a post
// is not called afterwards.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    /// Observes `name`; object, when not null, filters posts to that object. A second observer
    /// with the same target and name is ignored.
    void addObserver(Ref* target, const Handler& handler, const std::string& name, Ref* object = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    /// Returns how many observations were removed.
    int removeAllObservers(Ref* target);
    void removeEverything();
    /// Calls every observer of `name` (whose filter matches) with `object`.
    void postNotification(const std::string& name, Ref* object = nullptr);
    size_t getObserverCount() const { return m_observers.size(); }

private:
    NotificationCenter() = default;
    struct Observer {
        Ref* target;
        Handler handler;
        std::string name;
        Ref* object;
        bool active = true;
    };
    std::vector<std::shared_ptr<Observer>> m_observers;
};

}  // namespace engine

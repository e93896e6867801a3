#pragma once
// A layer of MenuItems that turns touches into item callbacks. It swallows the touches it takes,
// ignores items that are invisible (themselves or through an ancestor) or disabled, and fires an
// item when the touch is released over the item it started on. Its position defaults to (0, 0).
//
// Ownership: items are children (owned). The touch listener is owned by the event dispatcher
// and removed when the menu dies.

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;
class Touch;
class EventListenerTouchOneByOne;

class Menu : public Layer {
public:
    /// Items may be followed by a trailing nullptr (ignored). Null items are skipped with a log line.
    template <typename... Items>
    static Menu* create(Items... items) {
        std::vector<MenuItem*> list{static_cast<MenuItem*>(items)...};
        if (!list.empty() && list.back() == nullptr) list.pop_back();
        return createWithArray(list);
    }
    static Menu* create() { return createWithArray({}); }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool initWithArray(const std::vector<MenuItem*>& items);
    ~Menu() override;

    const char* typeName() const override { return "Menu"; }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    void onEnter() override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

    /// Lays the items out in a column / row around (0, 0) with `padding` between them.
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontallyWithPadding(float padding);

protected:
    Menu() = default;

    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    /// The enabled, visible item under the touch, or null.
    MenuItem* itemForTouch(Touch* touch) const;

    bool m_enabled = true;
    bool m_tracking = false;
    MenuItem* m_pressedItem = nullptr;                 // child, not retained separately
    EventListenerTouchOneByOne* m_listener = nullptr;  // owned by the dispatcher
};

}  // namespace engine

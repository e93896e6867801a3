/*
 * Makes a row or column of items respond to touch. One touch is followed at a time: its start
 * picks and highlights an item, moves toggle the highlight, and its end activates the item if the
 * finger is still over it. m_tracking says a touch is claimed, while m_pressedItem may become null
 * before that touch ends.
 */
#include "engine/scene/Menu.h"

#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/SceneHost.h"

namespace engine {

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setPosition(0, 0);
    for (MenuItem* item : items) {
        if (!item) {
            log("MENU: skipped a null item");
            continue;
        }
        addChild(item);
    }
    return true;
}

// The node's destructor removes the touch listener bound to it.
Menu::~Menu() = default;

void Menu::onEnter() {
    Layer::onEnter();
    // The listener is kept across onExit, so entering again must not register a second one.
    if (m_listener) return;
    SceneHost* host = SceneHost::get();
    if (!host) {
        log("MENU: entered with no engine running; it takes no touches");
        return;
    }
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    host->addListenerForNode(listener, this);
    m_listener = listener;
}

void Menu::onExit() {
    // Leaving in the middle of a touch drops it, so the item does not stay highlighted and the
    // menu starts idle when entered again.
    if (m_tracking && m_pressedItem) m_pressedItem->unselected();
    m_tracking = false;
    m_pressedItem = nullptr;
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child == m_pressedItem) {
        // The pointer is not retained, so it must be forgotten before the child goes. m_tracking
        // stays set: the touch remains claimed, and its later moves and end find no item to act
        // on.
        m_pressedItem = nullptr;
    }
    Layer::removeChild(child, cleanup);
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    // The point is brought into the menu's space, the space its children are positioned in, before
    // it is compared with their rectangles.
    Vec2 point = convertToNodeSpace(touch->getLocation());
    // Items drawn last sit on top: ask them first.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        MenuItem* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->rect().containsPoint(point)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second finger is turned down while one is tracked, since m_pressedItem belongs to the
    // first. Returning false leaves the touch unclaimed.
    if (m_tracking || !m_enabled || !isVisibleInTree()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_tracking = true;
    m_pressedItem = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!m_tracking || !m_pressedItem) return;
    bool over = itemForTouch(touch) == m_pressedItem;
    if (over && !m_pressedItem->isSelected()) m_pressedItem->selected();
    if (!over && m_pressedItem->isSelected()) m_pressedItem->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (!m_tracking) return;
    m_tracking = false;
    MenuItem* item = m_pressedItem;
    // State is reset before activate() runs, so code called from there finds the menu idle.
    m_pressedItem = nullptr;
    if (!item) return;
    item->unselected();
    // Fire only when released over the item it started on, and only if it is still eligible.
    if (!m_enabled || !isVisibleInTree() || itemForTouch(touch) != item) return;
    item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    if (m_tracking && m_pressedItem) m_pressedItem->unselected();
    m_tracking = false;
    m_pressedItem = nullptr;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at minus one padding cancels the extra one added after the last child. Heights 40
    // and 60 with padding 10 total 110, so y starts at 55 and the children land at 35 and -25, a
    // column centred on the menu's origin.
    float height = -padding;
    for (Node* child : m_children) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.f;
    for (Node* child : m_children) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2.f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : m_children) width += child->getContentSize().width * child->getScaleX() + padding;
    // Runs left to right from the negative half: widths 40 and 60 with padding 10 start at -55 and
    // give positions -35 and 25.
    float x = -width / 2.f;
    for (Node* child : m_children) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.f, 0);
        x += w + padding;
    }
}

}  // namespace engine

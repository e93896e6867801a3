/*
 * Implements pressable items that hold a callback, plus a variant that displays one of up to three
 * child images. The menu drives the selected state and calls for activation; the item itself only
 * keeps flags and runs the callback. In the image variant each change of state or image ends by
 * recomputing which single image is visible.
 */
#include "engine/scene/MenuItem.h"

#include "engine/base/Log.h"

namespace engine {

MenuItem* MenuItem::create(const Callback& callback) {
    MenuItem* item = new MenuItem();
    if (!item->initWithCallback(callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::initWithCallback(const Callback& callback) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_callback = callback;
    return true;
}

void MenuItem::setEnabled(bool enabled) { m_enabled = enabled; }
void MenuItem::selected() { m_selected = true; }
void MenuItem::unselected() { m_selected = false; }

void MenuItem::activate() {
    // An item without a callback can still be pressed and released; it just does nothing here.
    if (!m_enabled || !m_callback) return;
    // The callback may remove the menu and this item: keep both alive until it returns.
    retain();
    // Runs a copy, so a callback that calls setCallback() on this item does not destroy the
    // function being executed.
    Callback callback = m_callback;
    callback(this);
    release();
}

Rect MenuItem::rect() const { return getBoundingBox(); }

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, const Callback& callback) {
    return create(normalImage, selectedImage, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const Callback& callback) {
    MenuItemSprite* item = new MenuItemSprite();
    if (!item->initWithImages(normalImage, selectedImage, disabledImage, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                    const Callback& callback) {
    if (!normalImage) {
        log("MENU: a menu item needs a normal image");
        return false;
    }
    if (!initWithCallback(callback)) return false;
    // Each slot goes through its setter so that the image is parented and visibility is updated;
    // null selected or disabled images leave their slots empty.
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Setting the current image again must stop here, since it already has this item as parent and
    // would otherwise be refused below.
    if (slot == image) return;
    // A node can have only one parent, so a parented image is refused and the slot keeps what it
    // had.
    if (image && image->getParent()) {
        log("MENU: a menu item image already has a parent");
        return;
    }
    // The old image is detached before the slot is overwritten, as the slot is the only record of
    // which child it was.
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // Anchoring at the bottom-left corner and placing at the origin lines the image up with
        // the item's own content area.
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(0, 0);
        addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    // Null is ignored because the normal image is the fallback for the other states and also sets
    // the hit area through the content size.
    if (!image) return;
    replaceImage(m_normalImage, image);
    setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(m_selectedImage, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(m_disabledImage, image); }

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // Disabled takes priority over selected, and a state without its own image falls back to the
    // normal one. A disabled item with no disabled image therefore shows the normal image even
    // while selected.
    Node* shown = m_normalImage;
    if (!m_enabled && m_disabledImage)
        shown = m_disabledImage;
    else if (m_enabled && m_selected && m_selectedImage)
        shown = m_selectedImage;
    for (Node* image : {m_normalImage, m_selectedImage, m_disabledImage}) {
        if (image) image->setVisible(image == shown);
    }
}

}  // namespace engine

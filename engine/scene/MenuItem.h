#pragma once
// Buttons of a Menu. A MenuItemSprite shows its normal image, the selected one while pressed and
// the disabled one (if any) while disabled.
//
// Ownership: the images become children of the item (owned by it). The callback is copied in
// and runs with the item as sender.

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    /// An item without images (its content size sets its hit area).
    static MenuItem* create(const Callback& callback = nullptr);
    bool initWithCallback(const Callback& callback);
    const char* typeName() const override { return "MenuItem"; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    /// Pressed / released look; called by the menu while a touch is on the item.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_selected; }
    /// Runs the callback (enabled items only) with this item as sender.
    virtual void activate();
    void setCallback(const Callback& callback) { m_callback = callback; }

    /// Hit area in the parent's space.
    Rect rect() const;

protected:
    MenuItem() = default;

    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

class MenuItemSprite : public MenuItem {
public:
    /// normal is required; selected and disabled may be null. Null and a log line when normal is null.
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                  const Callback& callback);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, const Callback& callback);
    bool initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage, const Callback& callback);
    const char* typeName() const override { return "MenuItemSprite"; }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normalImage; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabledImage; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

protected:
    MenuItemSprite() = default;
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* m_normalImage = nullptr;    // child
    Node* m_selectedImage = nullptr;  // child
    Node* m_disabledImage = nullptr;  // child
};

}  // namespace engine

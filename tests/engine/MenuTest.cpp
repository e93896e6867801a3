// Menus: which items take a touch and when they fire.
#include "tests/kit/EngineTest.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        normal = writePng("normal.png", 100, 50, 0xff0000ff);
        pressed = writePng("pressed.png", 100, 50, 0x00ff00ff);
        disabled = writePng("disabled.png", 100, 50, 0x808080ff);
    }

    // Builds an item whose callback adds its tag to fired, so the vector shows both which items
    // fired and in what order. Without withDisabled the item has a null disabled image, which is
    // accepted.
    MenuItemSprite* item(float x, float y, int tag, bool withDisabled = false) {
        MenuItemSprite* it = MenuItemSprite::create(
            Sprite::create(normal), Sprite::create(pressed), withDisabled ? Sprite::create(disabled) : nullptr,
            [this](Ref* sender) { fired.push_back(static_cast<Node*>(sender)->getTag()); });
        it->setPosition(x, y);
        it->setTag(tag);
        return it;
    }

    std::string normal, pressed, disabled;
    std::vector<int> fired;
};
}  // namespace

TEST_F(MenuTest, ReleaseOverThePressedItemFiresWithTheItemAsSender) {
    Menu* menu = Menu::create(item(100, 100, 1), item(300, 100, 2), nullptr);
    scene->addChild(menu);
    tap(100, 100);
    // Ten points off the item's position each way, but still within its 100 by 50 image.
    tap(310, 110);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    // Released elsewhere: nothing. Released on another item: nothing.
    down(100, 100);
    up(500, 500);
    down(100, 100);
    move(300, 100);
    // Pressed on item 1 and released on item 2: neither fires, as the press and the release have
    // to be on the same item.
    up(300, 100);
    // Out and back in before release: fires.
    down(100, 100);
    move(500, 500);
    move(101, 101);
    up(101, 101);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 1}));
}

TEST_F(MenuTest, ShowsThePressedImageWhilePressedAndTheDisabledImageWhenDisabled) {
    MenuItemSprite* it = item(100, 100, 1, true);
    scene->addChild(Menu::create(it));
    EXPECT_TRUE(it->getNormalImage()->isVisible());
    down(100, 100);
    // Checked between press and release, the one time the pressed image shows. The normal image
    // must be hidden too, or both would be drawn.
    EXPECT_TRUE(it->getSelectedImage()->isVisible());
    EXPECT_FALSE(it->getNormalImage()->isVisible());
    up(100, 100);
    EXPECT_TRUE(it->getNormalImage()->isVisible());
    it->setEnabled(false);
    // Disabling swaps the images at once; no frame is run in between.
    EXPECT_TRUE(it->getDisabledImage()->isVisible());
    EXPECT_FALSE(it->getNormalImage()->isVisible());
}

TEST_F(MenuTest, InvisibleOrDisabledItemsTakeNoTouchAndLetItThrough) {
    int below = 0;
    Node* ground = Node::create();
    // Drawn behind the menu, so its listener counts just the touches the menu lets through. It
    // returns false and never claims them.
    scene->addChild(ground, -1);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++below;
        return false;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, ground);

    Node* holder = Node::create();
    scene->addChild(holder);
    MenuItemSprite* hidden = item(100, 100, 1);
    MenuItemSprite* off = item(300, 100, 2);
    MenuItemSprite* shown = item(500, 100, 3);
    // The menu hangs under holder rather than the scene, so that an ancestor can be hidden further
    // down without touching the menu or its items.
    holder->addChild(Menu::create(hidden, off, shown, nullptr));
    hidden->setVisible(false);
    off->setEnabled(false);
    tap(100, 100);
    tap(300, 100);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(below, 2);
    tap(500, 100);  // taken by the menu and swallowed
    EXPECT_EQ(fired, (std::vector<int>{3}));
    EXPECT_EQ(below, 2);
    holder->setVisible(false);  // an invisible ancestor hides every item
    tap(500, 100);
    EXPECT_EQ(fired, (std::vector<int>{3}));
    EXPECT_EQ(below, 3);
}

TEST_F(MenuTest, ItemsUnderTheTouchOnTopWinAndDisabledMenusIgnoreTouches) {
    // The items are 100 wide and only 20 apart, so a tap at x 110 lies on both. The upper menu was
    // added later and takes the first tap; once disabled, it lets the second reach item 1.
    Menu* lower = Menu::create(item(100, 100, 1));
    Menu* upper = Menu::create(item(120, 100, 2));
    scene->addChild(lower);
    scene->addChild(upper);
    tap(110, 100);
    upper->setEnabled(false);
    tap(110, 100);
    EXPECT_EQ(fired, (std::vector<int>{2, 1}));
}

TEST_F(MenuTest, ACallbackMayRemoveItsOwnMenu) {
    // Declared before the item because the callback captures it by reference. It is read only when
    // the item fires, after it has been assigned.
    Menu* menu = nullptr;
    MenuItemSprite* it = MenuItemSprite::create(Sprite::create(normal), Sprite::create(pressed), [&](Ref*) {
        fired.push_back(9);
        // Takes the menu out of the scene while that menu is still handling the touch. The second
        // tap then finds no item, so 9 is recorded once.
        menu->removeFromParent();
    });
    it->setPosition(100, 100);
    menu = Menu::create(it);
    scene->addChild(menu);
    tap(100, 100);
    tap(100, 100);
    EXPECT_EQ(fired, (std::vector<int>{9}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuTest, NullInputsAreRefused) {
    EXPECT_EQ(MenuItemSprite::create(nullptr, nullptr, [](Ref*) {}), nullptr);
    // The cast gives the null the type of an item. It is skipped without ending the list, so the
    // real item after it is still added and the count is 1.
    Menu* menu = Menu::create(static_cast<MenuItem*>(nullptr), item(1, 1, 1));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 1u);
    // One line for the refused sprite item and one for the null menu entry.
    EXPECT_EQ(logLines.size(), 2u);
}

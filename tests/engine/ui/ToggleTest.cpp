/*
 * Checks that toggles in a group switch each other off, and that a toggle without a group flips
 * freely. Listeners write each change into one shared list, which shows the order of the
 * notifications as well as their number.
 */
#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class ToggleTest : public UiFixture {
protected:
    Toggle* makeToggle(const char* name, float x, ToggleGroup* group) {
        SceneNode* n = makePanel(name, x, 300.0f, 80.0f, 80.0f);
        auto* t = n->addComponent<Toggle>();
        // Centred in the 80 x 80 toggle. It is no raycast target, so a click on the mark goes to
        // the toggle behind it.
        SceneNode* check = makePanel("Checkmark", 40.0f, 40.0f, 40.0f, 40.0f, n);
        check->getComponent<Image>()->setRaycastTarget(false);
        t->setGraphic(check->getComponent<Image>());
        t->setGroup(group);
        // The listener keeps the name as a bare pointer, so it must outlive the toggle, as the
        // string literals used here do.
        t->onValueChanged().add(
            [this, name](bool on) { changes.push_back(std::string(name) + (on ? "+" : "-")); });
        return t;
    }
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, OnlyOneOnInAGroup) {
    auto* group = canvasNode->addComponent<ToggleGroup>();
    Toggle* a = makeToggle("A", 100.0f, group);
    Toggle* b = makeToggle("B", 200.0f, group);
    Toggle* c = makeToggle("C", 300.0f, group);
    a->setIsOn(true);
    click(200.0f, 300.0f);
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(c->isOn());
    EXPECT_TRUE(b->graphic()->enabled());
    EXPECT_FALSE(a->graphic()->enabled());
    click(200.0f, 300.0f);  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    // A reports off before B reports on, and the refused click on B adds nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"A+", "A-", "B+"}));

    group->setAllowSwitchOff(true);
    click(200.0f, 300.0f);
    EXPECT_FALSE(group->anyTogglesOn());

    // An inactive toggle takes no part; a toggle outside a group just flips.
    c->setIsOn(true);
    c->node().setActive(false);
    // C is on but inactive, so A neither switches it off nor shares the active list with it.
    a->setIsOn(true);
    EXPECT_TRUE(c->isOn());
    EXPECT_EQ(group->activeToggles(), std::vector<Toggle*>{a});
    Toggle* loose = makeToggle("Loose", 400.0f, nullptr);
    click(400.0f, 300.0f);
    click(400.0f, 300.0f);
    EXPECT_FALSE(loose->isOn());
    EXPECT_TRUE(a->isOn());
    changes.clear();
    a->setIsOnWithoutNotify(false);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace engine

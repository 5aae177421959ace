#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using DropdownTest = UiFixture;

TEST_F(DropdownTest, ValueIsClampedShownAndNotifiedOnChange) {
    SceneNode* n = makePanel("Language", 270.0f, 480.0f, 200.0f, 40.0f);
    auto* dropdown = n->addComponent<Dropdown>();
    auto* caption = makeRect("Label", 100.0f, 20.0f, 200.0f, 40.0f, n)->addComponent<Text>();
    dropdown->setCaptionText(caption);
    EXPECT_EQ(dropdown->value(), -1);
    std::vector<int> seen;
    dropdown->onValueChanged().add([&seen](int v) { seen.push_back(v); });
    dropdown->addOptions({"English", "日本語", "中文"});
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "English");
    dropdown->setValue(9);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->setValue(2);  // unchanged: no notice
    click(270.0f, 480.0f);  // next, wrapping
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->setValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "日本語");
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    dropdown->clearOptions();
    EXPECT_EQ(dropdown->value(), -1);
    EXPECT_EQ(caption->text(), "");
}

}  // namespace
}  // namespace engine

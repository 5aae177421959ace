/*
 * Checks the colour helpers on sprites and on plain colour values, and the random colour. Each
 * setter must replace its own channels and carry the others over from the colour the sprite
 * already has.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "Assets/Scripts/UUtility/Util/UColorUtil.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using CUtility::Util::CRandomUtil;
using Util::UColorUtil;

class UColorUtilTest : public UtilityRuntimeFixture {};

TEST_F(UColorUtilTest, SpriteChannelsChangeWhileTheOthersStay) {
    auto* sprite = engine::SceneNode::create("Sprite")->addComponent<engine::SpriteRenderer>();
    sprite->setColor(engine::Color(0.1f, 0.2f, 0.3f, 0.4f));

    // The two calls build on each other: the 0.75 set here must still be the alpha after the red,
    // green and blue change below.
    UColorUtil::setAlpha(sprite, 0.75f);
    EXPECT_EQ(sprite->color(), engine::Color(0.1f, 0.2f, 0.3f, 0.75f));
    UColorUtil::setColor(sprite, 1.0f, 0.5f, 0.0f);
    EXPECT_EQ(sprite->color(), engine::Color(1.0f, 0.5f, 0.0f, 0.75f));
    // A bare nullptr would not say which overload is meant, as there are also ones for interface
    // graphics. Null must simply be tolerated.
    UColorUtil::setAlpha(static_cast<engine::SpriteRenderer*>(nullptr), 1.0f);
    UColorUtil::setColor(static_cast<engine::SpriteRenderer*>(nullptr), 1.0f, 1.0f, 1.0f);

    EXPECT_EQ(UColorUtil::getNewColor(engine::Color(0.1f, 0.2f, 0.3f, 0.4f), 0.0f),
              engine::Color(0.1f, 0.2f, 0.3f, 0.0f));
}

TEST_F(UColorUtilTest, RandomColourDrawsRedGreenBlueInThatOrder) {
    CRandomUtil::setSeed(42);
    // Three separate statements fix the order of the draws; as arguments of one call their order
    // would be unspecified.
    const float red = CRandomUtil::getFloat(0.0f, 1.0f);
    const float green = CRandomUtil::getFloat(0.0f, 1.0f);
    const float blue = CRandomUtil::getFloat(0.0f, 1.0f);
    // Seeding again restarts the sequence, so the helper draws the same three numbers. Alpha is
    // not drawn: it is 1.
    CRandomUtil::setSeed(42);
    EXPECT_EQ(UColorUtil::getRandomColor(), engine::Color(red, green, blue, 1.0f));
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test

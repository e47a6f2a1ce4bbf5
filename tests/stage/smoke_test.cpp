/*
 * Checks that making a clip the stage's root puts it on stage.
 */
#include <gtest/gtest.h>
#include "stage/Stage.hpp"
TEST(Smoke, Builds) { stage::Stage s; auto c = std::make_shared<stage::Clip>(); s.setRoot(c); EXPECT_TRUE(c->onStage()); }

// The surface of a host-driven game when the engine made its own headless
// context: a host saying "the context was recreated" must not leave the old
// GL objects alive, forgotten, in a context that goes on.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "stage/base/Geometry.h"
#include "stage/core/HostSurface.h"
#include "stage/render/Texture2D.h"

using namespace stage;

TEST(HostSurface, RecreatingTheOwnHeadlessContextFreesTheOldObjects) {
    HostSurface::attach(64, 64, Size(64, 64));
    ASSERT_TRUE(HostSurface::isHeadless());
    ASSERT_NE(HostSurface::renderer(), nullptr);
    const uint8_t px[4] = {255, 0, 0, 255};
    auto* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithRGBA(px, 1, 1));
    const unsigned before = texture->glName();
    ASSERT_NE(before, 0u);
    ASSERT_EQ(glIsTexture(before), GL_TRUE);

    for (int i = 0; i < 3; ++i) HostSurface::contextRecreated();
    EXPECT_EQ(glIsTexture(before), GL_FALSE) << "the old texture still lives in the context in use";
    EXPECT_NE(texture->glName(), 0u) << "the texture uploads again on first use";

    texture->release();
    HostSurface::detach();
}

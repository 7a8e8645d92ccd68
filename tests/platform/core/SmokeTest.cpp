/*
 * Checks that a new runtime can create a node that is active straight away.
 */
#include <gtest/gtest.h>

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"

TEST(Smoke, Builds) {
    platform::Runtime rt;
    auto* n = platform::Node::New("A");
    EXPECT_TRUE(n->activeInHierarchy());
}

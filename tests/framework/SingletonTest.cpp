/*
 * Checks that a singleton is created on first use, once per class, on a named node in the
 * persistent scene, where it outlives a scene load.
 */
#include <gtest/gtest.h>

#include "framework/Singleton.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"

namespace {

struct ManagerA : Singleton<ManagerA> {
    PLATFORM_COMPONENT(ManagerA)
};
struct ManagerB : Singleton<ManagerB> {
    PLATFORM_COMPONENT(ManagerB)
};

}  // namespace

TEST(SingletonInstance, OnePerClassOnAPersistentNode) {
    platform::Runtime runtime;
    EXPECT_FALSE(ManagerA::IsInstantiated());
    ManagerA* a = ManagerA::Instance();
    EXPECT_EQ(a, ManagerA::Instance());
    // The two classes are unrelated, so their pointers can only be compared as void pointers.
    EXPECT_NE(static_cast<void*>(a), static_cast<void*>(ManagerB::Instance()));
    EXPECT_EQ(a->node()->name(), "(singleton) ManagerA");
    EXPECT_EQ(a->node()->scene(), &runtime.scenes().persistentScene());
    runtime.scenes().LoadScene("Other");  // unknown scene: the load fails but the manager stays
    EXPECT_EQ(a, ManagerA::Instance());
}

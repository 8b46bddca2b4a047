/*
 * Follows the ownership of components through a log that each one writes to as it is destroyed.
 */
#include "platform/core/TComponent.h"

#include <gtest/gtest.h>

namespace {

// Keeps a reference to the log, which must therefore outlive the component. The name can still be
// read in the destructor because the base part is destroyed afterwards.
struct Tracked : TComponent {
    Tracked(TComponent* owner, const char* name, std::vector<std::string>& log)
        : TComponent(owner), m_log(log) {
        setName(name);
    }
    ~Tracked() override { m_log.push_back(Name().toUtf8()); }
    std::vector<std::string>& m_log;
};

} // namespace

TEST(TComponent, KeepsOwnedComponentsInCreationOrderAndDestroysTheLastFirst) {
    std::vector<std::string> destroyed;
    {
        TComponent form(nullptr);
        auto* first = new Tracked(&form, "Label1", destroyed);
        new Tracked(&form, "Panel1", destroyed);
        new Tracked(first, "inner", destroyed);
        ASSERT_EQ(form.ComponentCount(), 2);
        EXPECT_EQ(form.Components(0), first);
        EXPECT_EQ(form.FindComponent("Panel1")->Name(), ShortString("Panel1"));
        EXPECT_EQ(form.FindComponent("inner"), nullptr);
        EXPECT_EQ(first->Owner(), &form);
    }
    // Panel1, created last, goes first. Label1 logs its own name before its base destructor
    // deletes what it owns, hence inner at the end.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Panel1", "Label1", "inner"}));
}

TEST(TComponent, LeavesItsOwnerWhenDestroyedAlone) {
    std::vector<std::string> destroyed;
    TComponent form(nullptr);
    delete new Tracked(&form, "gone", destroyed);
    EXPECT_EQ(form.ComponentCount(), 0);
}

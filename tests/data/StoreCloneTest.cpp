/*
 * Checks that a deep copy of nested records writes the same text as its source and holds none of
 * its pointers. MakeTree builds the source, StoreJson::Write turns source and copy into text, and
 * the pointers are compared place by place. The source is then changed through its own pointers
 * and the copy written once more, so a record that was still shared would show up in the text.
 */
#include "data/StoreClone.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/StoreJson.h"

namespace {

struct Leaf {
    std::string word;
    std::vector<Vector2Array> points;
    STORE_FIELDS(word, points)
};

struct Branch {
    int id{0};
    std::shared_ptr<Leaf> leaf;
    std::shared_ptr<Leaf> none;
    std::vector<std::shared_ptr<Leaf>> leaves;
    std::map<std::string, std::shared_ptr<Leaf>> named;
    STORE_FIELDS(id, leaf, none, leaves, named)
};

struct Tree {
    std::vector<Branch> branches;
    std::vector<std::shared_ptr<Branch>> shared;
    std::optional<std::vector<std::shared_ptr<Leaf>>> maybe;
    STORE_FIELDS(branches, shared, maybe)
};

std::shared_ptr<Leaf> MakeLeaf(const std::string& word) {
    return std::make_shared<Leaf>(Leaf{word, {{1.5f, -2}, {3, 4.25f}}});
}

Tree MakeTree() {
    Tree tree;
    Branch branch;
    branch.id = 7;
    branch.leaf = MakeLeaf("one");
    // The leaf "one" is held twice, and copying branch into tree.shared below copies only its
    // pointers, so both branches of the source hold the very same leaves. That is why the test may
    // compare each copied branch with the source's first one.
    branch.leaves = {MakeLeaf("two"), branch.leaf};
    branch.named = {{"x", MakeLeaf("three")}};
    tree.branches.push_back(branch);
    tree.shared.push_back(std::make_shared<Branch>(branch));
    tree.maybe.emplace({MakeLeaf("four")});
    return tree;
}

// The copy the writer thread gets: the same text, and no record shared with the original, so
// nothing the main thread changes afterwards reaches it.
TEST(StoreCloneTest, ACopyWritesTheSameTextAndSharesNoRecord) {
    Tree tree = MakeTree();
    const std::string text = StoreJson::Write(tree);
    Tree copy = StoreClone::Copy(tree);
    EXPECT_EQ(StoreJson::Write(copy), text);

    EXPECT_NE(copy.shared[0], tree.shared[0]);
    for (const Branch* branch : {&copy.branches[0], copy.shared[0].get()}) {
        EXPECT_NE(branch->leaf, tree.branches[0].leaf);
        EXPECT_NE(branch->leaf, tree.shared[0]->leaf);
        EXPECT_EQ(branch->none, nullptr);
        EXPECT_NE(branch->leaves[0], tree.branches[0].leaves[0]);
        EXPECT_NE(branch->leaves[1], tree.branches[0].leaves[1]);
        EXPECT_NE(branch->named.at("x"), tree.branches[0].named.at("x"));
    }
    EXPECT_NE(copy.maybe->at(0), tree.maybe->at(0));

    tree.branches[0].leaf->word = "changed";
    tree.shared[0]->leaves[0]->points.clear();
    tree.shared[0]->named["y"] = MakeLeaf("new");
    tree.maybe->at(0)->word = "changed";
    EXPECT_EQ(StoreJson::Write(copy), text);
}

}  // namespace

// A developer's harness for trying things out by hand: lists that lead to suites, and suites that lead to cases. Each
// is a page that opens over the one before; the back key closes the topmost.
#pragma once

#include <functional>
#include <string>

#include "scenes/kavrel_scene.h"

namespace game {

/// An empty page under a heading. A case derives from it, and sets itself up in onEnter.
class TestCase : public engine::Layer {
public:
    explicit TestCase(const std::string& title, const std::string& subtitle = {});
};

/// A page of entries, each of which opens another. It belongs in a TestHarness.
class TestList : public TestCase {
public:
    using PageMaker = std::function<TestCase*()>;
    using TestCase::TestCase;

    /// The entry's node gets its name.
    void addTest(const std::string& name, PageMaker makePage);

    template <class Page>
    void addTest(const std::string& name) {
        addTest(name, [] { return engine::make<Page>(); });
    }

private:
    int _entries = 0;
};

/// A list whose entries are cases.
using TestSuite = TestList;

class TestHarness : public KavrelScene<TestHarness, AccelerationState::Off> {
public:
    /// Hides the topmost page until this one is closed. Null is ignored.
    void open(TestCase* page);

private:
    /// Opens the root list.
    bool initScene() override;
    /// On the root list it ends the game.
    void onBackPress() override;
};

}  // namespace game

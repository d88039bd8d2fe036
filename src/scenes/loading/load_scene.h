// The first scene: it shows the splash and a progress bar while the start-up tasks run, and then fades to the menu.
#pragma once

#include <functional>

#include "kavrel/task_manager.h"
#include "scenes/kavrel_scene.h"

namespace engine {
class Label;
}

namespace game {

class EntityNode;
class StackNode;

class LoadScene : public KavrelScene<LoadScene, AccelerationState::Off> {
public:
    using SceneMaker = std::function<engine::Layer*()>;

    /// `nextScene` is called when all is loaded; without one, the main menu comes next.
    explicit LoadScene(SceneMaker nextScene = nullptr) : _nextScene(std::move(nextScene)) {}
    ~LoadScene() override;

    void update(float seconds) override;

    /// The part of the bar that is filled, from 0 to 1.
    float getShownProgress() const { return _shownProgress; }

    /// Ends a task with a login of the id "0". No start-up task uses it.
    static void onLoginComplete(LoadScene* scene, Task* task);

protected:
    /// Grants a new player's stocks.
    virtual void initialState();

private:
    bool initScene() override;
    void addStatusLabel();

    // The splash, in load_scene.cpp

    void build_preloader_screen(Task& task);
    void addProgressBar(EntityNode& splash);
    void setLoadingText(const char* text);
    void updateProgress(float seconds);

    // The tasks, in load_scene_tasks.cpp. One that returns false has arranged to be finished later.

    void queueTasks();
    bool createPreloader(Task& task);
    bool loadTranslations(Task& task);
    bool loadAssets(Task& task);
    bool loadSaveFile(Task& task);
    bool registerPlayer(Task& task);
    bool completeLoading(Task& task);

    SceneMaker _nextScene;
    TaskManager _tasks;
    engine::Label* _statusLabel = nullptr;  ///< Names the running task, for a developer who makes it visible.
    engine::Label* _loadingText = nullptr;
    engine::Node* _progressStencil = nullptr;
    float _librariesLoaded = 0;
    float _librariesTotal = 0;
    float _shownProgress = 0;
    StackNode* _stack = nullptr;

    static constexpr const char* kSplashLibrary = "hud/screensaver";
};

}  // namespace game

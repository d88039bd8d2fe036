// The game's side of the activity's sign-in: the wait for it while loading, and two later steps that nothing asks for.
#pragma once

#include <functional>

namespace game {

/// Stores what is to run when the sign-in wait ends, in the place of any earlier callback.
void google_signin(std::function<void()> callback);
/// Starts the 30 seconds after which the game goes on without a sign-in.
void start_sign_in_wait();
/// For every frame. A sign-in that was reported before there was a callback counts as soon as there is one.
void update_sign_in_wait(float seconds);

/// Both ask the activity for a step. Their callbacks run on the thread on which it reports the step's end.
void prepare_state(std::function<void()> task, std::function<void()> step);
void sync_amazon(std::function<void()> callback);

/// How the activity answers; any thread may call.
namespace native {

void onGoogleLogin();
void onPrepareStateEnded();
void onAmazonSyncEndedEnded();

}  // namespace native
}  // namespace game

// How the Java side reaches the game's state. Any thread may call; the state is touched only on the main one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/native_entry_points.h"

namespace game::native {

// Of the activity.

/// The save bytes of the running game. Another thread waits for the main one, and gets no bytes if that does not
/// answer within a few seconds; nor are there any before the start-up load has completed.
std::string getStateData();
/// The answer to loadState: the cloud's save bytes, or none.
void setStateData(std::string bytes);
int32_t getStateWeight(std::string bytes);
/// Whether the file holds a readable save.
bool checkValidState(const std::string& path);
void onStateLoaded(int32_t code, const std::string& text);
/// More storage directories to keep copies of the save under.
void initExternalPaths(const std::vector<std::string>& directories);

// Of the install-referrer receiver.

void onGetReferrel(std::string referrer);

}  // namespace game::native

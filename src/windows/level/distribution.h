// A draw by weight.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// An index into `weights`, each as likely as its weight, from the general generator. -1 if there are none; the last
/// if all are 0.
int32_t distribution(const std::vector<uint32_t>& weights);

}  // namespace game

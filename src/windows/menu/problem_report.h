// The e-mail in which a player reports a problem.
#pragma once

#include <string>

namespace game {

/// The lines that tell support who is writing, from what, and when.
std::string makeProblemReport();
/// Opens a mail to the support address in the player's mail program.
void sendProblemReport(const std::string& body);

}  // namespace game

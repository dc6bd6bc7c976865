/// The empty folder that each test case is given for its files. The game's data and settings folders lie inside it.
#pragma once

#include <filesystem>

namespace test {

const std::filesystem::path& ScratchFolder();

} // namespace test

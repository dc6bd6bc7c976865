// Precompiled for the tests, on top of the game's headers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

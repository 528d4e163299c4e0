/*
 * Runs the tests, printing log messages from warnings upwards.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  engine::log::print_from(engine::log::Level::Warning);
  return RUN_ALL_TESTS();
}

#pragma once
// What every storage backend must do, as one set of tests; each backend's test binary runs it on its own kind of
// database (INSTANTIATE_TEST_SUITE_P with a maker of fresh, empty storages).
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "server/storage.h"

struct StorageMaker {
  std::string name;
  std::function<std::unique_ptr<server::Storage>()> make;  // a fresh database, not migrated yet
};

class StorageContract : public ::testing::TestWithParam<StorageMaker> {
 protected:
  void SetUp() override;
  std::unique_ptr<server::Storage> storage;
};

std::string StorageMakerName(const ::testing::TestParamInfo<StorageMaker>& info);

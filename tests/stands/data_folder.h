// A fresh data folder per test, with the stands state reset.
#pragma once

#include "stands/stands_state.h"
#include "support/data_folder_test.h"

class DataFolderTest : public apronis_test::DataFolderTestBase {
 protected:
  DataFolderTest() : DataFolderTestBase("stands") {}
  void ResetState() override { ResetStandsState(); }
};

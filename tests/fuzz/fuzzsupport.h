#pragma once

#include <cstddef>
#include <cstdint>

class QString;

// Every fuzz target defines the libFuzzer entry point; LLVMFuzzerInitialize (fuzzsupport.cpp)
// starts one application on Qt's offscreen platform for all inputs.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A folder of this process for the files an input is turned into (in /dev/shm when there is
// one, so nothing reaches a disk), removed when the process ends.
const QString& FuzzScratchFolder();

#pragma once

#include <cstddef>
#include <cstdint>

// Every fuzz target defines the libFuzzer entry point; LLVMFuzzerInitialize (fuzzsupport.cpp)
// starts one application on Qt's offscreen platform for all inputs.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

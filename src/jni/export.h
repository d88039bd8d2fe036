// How the library names the native methods that it exports. All of them are static.
#pragma once

#include <jni.h>

#define VOSKARIN_JOIN_EXPANDED(first, second) first##second
#define VOSKARIN_JOIN(first, second) VOSKARIN_JOIN_EXPANDED(first, second)

/// Begins a native method of the activity. The build derives the prefix from settings::kActivityClass.
#define VOSKARIN_ACTIVITY_METHOD(Result, name) \
    extern "C" JNIEXPORT Result JNICALL VOSKARIN_JOIN(VOSKARIN_ACTIVITY_PREFIX, name)

#define VOSKARIN_BILLING_METHOD(name) extern "C" JNIEXPORT void JNICALL Java_kavrel_billing_BillingIntegration_##name

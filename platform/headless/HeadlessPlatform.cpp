/*
 * Answers device queries from stored settings instead of the machine, so runs are repeatable, and
 * records a vibration as a trace event.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/Trace.h"

namespace fark {

HeadlessPlatform::HeadlessPlatform(std::string language, bool internet)
    : language_(language.empty() ? "English" : std::move(language)), internet_(internet) {}

std::string HeadlessPlatform::systemLanguage() { return language_; }
bool HeadlessPlatform::internetReachable() { return internet_; }
void HeadlessPlatform::vibrate() { Trace::get().event("vibrate"); }

}  // namespace fark

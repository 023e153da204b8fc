#include "platform/Links.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"

namespace tide {

namespace {
RunLocal<Event<const std::string&>> onOpen;
}

void Links::Open(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Warning("\"{}\" is not a web address and was not opened", address);
        return;
    }
    Log::Info("Opening {}", address);
    onOpen->Invoke(address);
}

Event<const std::string&>& Links::OnOpen() {
    return *onOpen;
}

} // namespace tide

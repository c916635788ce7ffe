#include "platform/GlBackend.h"

#include "core/NullBackend.h"

namespace kit {
namespace {
class PendingGlBackend : public NullBackend {
  public:
    bool start(const WindowSettings&, std::string& error) override {
        error = "the window backend is not built yet";
        return false;
    }
};
}  // namespace
std::unique_ptr<Backend> MakeGlBackend() { return std::make_unique<PendingGlBackend>(); }
}  // namespace kit

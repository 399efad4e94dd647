// The window logic on the in-memory form, started as the program starts it.
#pragma once

#include <gtest/gtest.h>

#include "core/clock.h"
#include "mainform/memory_form.h"
#include "mainform/tform1.h"

namespace velmora {

// The window on an in-memory form of type F (MemoryForm, or a form that
// also records what it is shown).
template <class F>
class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture() : clock_(DateTime{2009, 3, 15, 15, 30, 45}), window_(form_, clock_) {
    form_.setEvents(&window_);
    window_.FormCreate();
  }

  void setIvs(const char* prefix, std::array<const char*, 6> displayOrder) {
    static const char* const suffixes[6] = {"HP", "Atk", "Def", "SAtk", "SDef", "Agi"};
    for (int k = 0; k < 6; ++k) form_.type(std::string(prefix) + suffixes[k], displayOrder[k]);
  }
  const std::vector<std::string>& lines(const char* memo) const { return form_.memoLines(memo); }
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& box : form_.boxes())
      if (box.kind == ShownBox::Error) out.push_back(box.text);
    return out;
  }

  FixedClock clock_;
  F form_;
  TForm1 window_;
};

using WindowTest = WindowFixture<MemoryForm>;

}  // namespace velmora

// The clock that start-up and 現在の日付 read, so the headless driver and the
// tests can fix it.
#pragma once

namespace velmora {

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
};

// The local date and time of this machine.
class SystemClock : public Clock {
 public:
  DateTime now() const override;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime at) : at_(at) {}
  DateTime now() const override { return at_; }

 private:
  DateTime at_;
};

}  // namespace velmora

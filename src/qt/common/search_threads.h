// The cores the tool windows' searches (and the main window's file
// searches) spread over: all of the machine's unless the player chose
// fewer, kept in the settings file and shared by every window. The rows are
// the same for any number.
#pragma once

#include <QObject>

class QWidget;

namespace velmora {

class SearchThreads : public QObject {
  Q_OBJECT
 public:
  static SearchThreads& instance();
  unsigned count() const;
  void setCount(unsigned count);
  // 「コア数」 and a spin box that shows and sets the count, for a window's frame.
  static QWidget* makeChooser(QWidget* parent);

 signals:
  void changed(unsigned count);

 private:
  SearchThreads() = default;
};

}  // namespace velmora

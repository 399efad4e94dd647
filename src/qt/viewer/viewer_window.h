// The results viewer: out.csv, Restricted.csv, the STEP-2 lists and seed.txt
// as tables, however large. Filters per column (a text the field contains,
// or a numeric minimum and maximum), a click on a header sorts, the rows of
// the view are saved in the source's format, and Ctrl+C copies rows. A row
// with a seed, a delay or a frame goes on to シード→日時, STEP-2 or the timer. A file
// dropped onto this window opens here (drops on the main window stay the
// record check). A file replaced or deleted while open is noticed.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "qt/common/seed_hand_off.h"
#include "viewer/row_table.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace velmora {

class PagedTable;
class ResultFileModel;

// The shiny search's filter as the main window's fields hold it, for
// 検索の条件: an empty text is any; IV minimums in slot order.
struct SearchFilterTexts {
  QString nature, ability, hiddenPowerType;
  int gender = 0;
  std::array<int, 6> ivMin{};
  int hiddenPowerMin = 0;
};

class ViewerWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ViewerWindow(QWidget* parent = nullptr);
  ~ViewerWindow() override;
  // Links the viewer to the main window: 検索の条件 reads its filter through
  // readFilter, and STEP-2のシードへ hands rows' seeds to it (seedToMain).
  void linkMainWindow(std::function<SearchFilterTexts()> readFilter);

  // Opens the file, or says why it cannot (false).
  bool openFile(const QString& path);
  ResultFileModel& model() const { return *model_; }
  QTableView* view() const;
  PagedTable* table() const { return table_; }
  QString message() const;
  // Adds a filter on a column: a contained text, or a numeric range.
  void addFilter(int column, const QString& contains, const QString& min, const QString& max);
  void clearFilters();
  // The shiny search's own filter, read from its fields, as filters of the
  // columns of a search CSV: the rows the search with those fields keeps.
  void useSearchFilter();
  // Looks at the file on disk (every second while it is open): rows
  // appended are added where they are, a file rewritten is read again, and
  // one emptied, unreadable or deleted is closed, saying so.
  void checkFileOnDisk();
  // Writes the rows shown into a new file (表示中の行を保存), saying in the
  // message line how it went; false when nothing was written.
  bool saveViewTo(const QString& path);
  // The selected row's cell under the first of these column names the file
  // has (a window's title or velmora-cli's), empty when none.
  QString selectedField(std::initializer_list<const char*> names) const;
  // What the row actions do with the selected row: its seed to シード→日時,
  // to STEP-2's seed, its delay and second or its frame to the timer.
  // False, with the reason in the message line, when the row cannot.
  bool sendToSeedTimes();
  bool sendToStep2();
  bool sendToTimer();
  // The name 表示中の行を保存… proposes: the file's, marked as a part, beside it.
  QString proposedSaveName() const;

 signals:
  void seedToTimes(const SeedHandOff& handOff);
  // A row's seed, for the main window's STEP-2 (only once linked to it).
  void seedToMain(const QString& hex);
  void gen4Timer(qint64 delay, int second);
  void gen3Timer(qint64 frame);
  void indexed();
  // A filter or sort is done and shown.
  void viewReady();

 protected:
  void dragEnterEvent(class QDragEnterEvent* event) override;
  void dropEvent(class QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(class QCloseEvent* event) override;
  void showEvent(class QShowEvent* event) override;

 private:
  QHBoxLayout* makeFileRow();
  QHBoxLayout* makeFilterRow();
  QHBoxLayout* makeTable();
  void wire();
  // Adds a filter without applying it; false (and a message) for bad input.
  bool appendFilter(int column, const QString& contains, const QString& min, const QString& max);
  void applyFilters();
  void showCounts();
  // Shows no file, with the reason in the message line.
  void closeFile(const QString& why);
  // Watches a path whose file could not be read again, to read it once it can.
  void keepWaitingFor(const QString& path);
  void copySelection() const;
  void saveView();
  // The row actions that the file's columns allow.
  void showRowActions();
  // The row's seed: the initial seed where it has one.
  QString selectedSeed() const;

  std::unique_ptr<ResultFileModel> model_;
  QString path_;
  QString waiting_;  // a path emptied or removed while shown, read again when it has rows
  QLabel* fileLabel_;
  QLabel* header_;
  QLabel* counts_;
  QLabel* message_;
  QProgressBar* progress_;
  QComboBox* column_;
  QLineEdit* contains_;
  QLineEdit* min_;
  QLineEdit* max_;
  QPushButton* add_;
  QPushButton* searchFilter_;
  QPushButton* toSeedTimes_;
  QPushButton* toStep2_;
  QPushButton* toTimer_;
  QPushButton* open_;
  QPushButton* clear_;
  QPushButton* save_;
  std::function<SearchFilterTexts()> readSearchFilter_;  // set once linked to the main window
  QListWidget* filters_;
  PagedTable* table_;
  QTableView* view_;  // the table's page
  QTimer* watch_;
  std::vector<RowFilter> active_;
};

}  // namespace velmora

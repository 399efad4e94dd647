// The results viewer: out.csv, Restricted.csv, the STEP-2 lists and seed.txt
// as tables, however large. Filters per column (a text the field contains,
// or a numeric minimum and maximum), a click on a header sorts, the rows of
// the view are saved in the source's format, and Ctrl+C copies rows. A file
// dropped onto this window opens here (drops on the main window stay the
// record check). A file replaced or deleted while open is noticed.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "viewer/row_table.h"

class QComboBox;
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

class ViewerWindow : public QWidget {
  Q_OBJECT
 public:
  // mainForm: where 検索の条件 reads the shiny search's filter fields.
  explicit ViewerWindow(class Form* mainForm = nullptr, QWidget* parent = nullptr);
  ~ViewerWindow() override;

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

 signals:
  void indexed();
  // A filter or sort is done and shown.
  void viewReady();

 protected:
  void dragEnterEvent(class QDragEnterEvent* event) override;
  void dropEvent(class QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(class QCloseEvent* event) override;

 private:
  // Adds a filter without applying it; false (and a message) for bad input.
  bool appendFilter(int column, const QString& contains, const QString& min, const QString& max);
  void applyFilters();
  void showCounts();
  // Shows no file, with the reason in the message line.
  void closeFile(const QString& why);
  void copySelection() const;
  void saveView();

  std::unique_ptr<ResultFileModel> model_;
  QString path_;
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
  class Form* mainForm_;
  QListWidget* filters_;
  PagedTable* table_;
  QTableView* view_;  // the table's page
  QTimer* watch_;
  std::vector<RowFilter> active_;
};

}  // namespace velmora

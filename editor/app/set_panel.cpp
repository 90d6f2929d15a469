/*
 * Builds the Level Set dock: a thumbnail list with names and badges, buttons and menu items for
 * the set's commands, and a difficulty line. Opening or reloading reads the folder through
 * ReadSet, rebuilds every item in ShowLevels and hands levels still at Checking to SetChecks.
 * Their results come back through ShowBadge, which updates the cache file. Each reorder, by drag
 * or by Earlier and Later, plans renames, asks, applies them and pushes the applied plan on the
 * undo stack. Every item stores its index into set under UserRole.
 */
#include "editor/app/set_panel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QInputDialog>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyledItemDelegate>
#include <QGridLayout>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/app/difficulty_line.h"
#include "editor/app/draw.h"
#include "editor/app/play_test.h"
#include "editor/app/set_rename.h"
#include "editor/app/size_dialog.h"
#include "editor/app/window_layout.h"
#include "game/core/world.h"

namespace editor {

// The game plays a folder of at most as many levels as two digits number.
static_assert(kMostSetLevels == game::kMostFolderLevels);

namespace {

constexpr int kUnreadableHeight = 16;  // the grey strip in place of a thumbnail
constexpr int kItemMargin = 4;
constexpr int kTextLines = 3;  // the name, and the badge on up to two lines

// The thumbnail above its name and badge, every item as wide as a
// thumbnail: a long reason wraps, and what does not fit is elided.
class ThumbnailDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The width is the thumbnail box plus margins, so every item is one thumbnail wide. The height
  // is the icon's actual height plus three text lines, so an unreadable level's 16-pixel strip
  // makes a shorter item.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    const int picture = shown.icon.actualSize(kThumbnailBox).height();
    return {kThumbnailBox.width() + 2 * kItemMargin, picture + kTextLines * shown.fontMetrics.lineSpacing() + 2 * kItemMargin};
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // The thumbnail goes on top with the text centred beneath it, wrapped, and elided at the right
    // when it is still too long.
    option->decorationPosition = QStyleOptionViewItem::Top;
    option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
    option->features |= QStyleOptionViewItem::WrapText;
    option->textElideMode = Qt::ElideRight;
  }
};

// Green for finishable, red for not finishable or unreadable, orange for traps, and grey for
// checking and undecided.
QColor VerdictColour(Verdict verdict) {
  switch (verdict) {
    case Verdict::kFinishable: return {0, 120, 0};
    case Verdict::kNotFinishable:
    case Verdict::kUnreadable: return {180, 0, 0};
    case Verdict::kTraps: return {190, 100, 0};
    case Verdict::kChecking:
    case Verdict::kUndecided: break;
  }
  return {90, 90, 90};
}

// Where `after` stands in the menu, the action goes right below it.
void PlaceAfter(QMenu* menu, const char* after, QAction* action) {
  const QList<QAction*> items = menu->actions();
  // The loop stops before the last item, so when after is the last item or is absent, the action
  // is appended at the end.
  for (qsizetype i = 0; i + 1 < items.size(); ++i)
    if (items[i]->objectName() == QLatin1String(after)) return menu->insertAction(items[i + 1], action);
  menu->addAction(action);
}

}  // namespace

SetPanel::SetPanel(QMainWindow* window, const EditorEnvironment& environment, SetHost setHost)
    : QDockWidget(tr("Level Set"), window),
      env(environment),
      host(std::move(setHost)),
      colours(MakeThumbnailColours(EditorArt())),
      list(new QListWidget),
      line(new DifficultyLine) {
  setObjectName(QStringLiteral("setPanel"));
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* buttons = new QGridLayout;
  layout->addLayout(buttons);
  layout->addWidget(list, 1);
  layout->addWidget(line);
  setWidget(content);

  list->setObjectName(QStringLiteral("setList"));
  list->setIconSize(kThumbnailBox);
  list->setItemDelegate(new ThumbnailDelegate(list));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setDragDropMode(QAbstractItemView::InternalMove);
  list->setDefaultDropAction(Qt::MoveAction);
  list->setSpacing(2);
  list->setWordWrap(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With horizontal scrolling off, the list is never narrower than one item plus the scroll bar,
  // the frame and the spacing.
  list->setMinimumWidth(kThumbnailBox.width() + 2 * kItemMargin + list->verticalScrollBar()->sizeHint().width() +
                        2 * list->frameWidth() + 4 * list->spacing());
  // The drop has ended before the question is asked.
  connect(list->model(), &QAbstractItemModel::rowsMoved, this, &SetPanel::OrderDragged, Qt::QueuedConnection);
  connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // UserRole holds the level's index in set, written by ShowLevels.
    host.openLevel(SetLevelPath(folder, set[std::size_t(item->data(Qt::UserRole).toInt())].name));
  });

  QMenu* file = window->menuBar()->findChild<QMenu*>(QStringLiteral("fileMenu"));
  QMenu* level = Menu(window, "levelMenu", tr("&Level"));
  commands.openSet = new QAction(tr("Open S&et…"), this);
  commands.openSet->setObjectName(QStringLiteral("openSetAction"));
  PlaceAfter(file, "openAction", commands.openSet);
  commands.newLevel = new QAction(tr("New Level &in Set…"), this);
  commands.newLevel->setObjectName(QStringLiteral("newSetLevelAction"));
  PlaceAfter(file, "openSetAction", commands.newLevel);
  commands.playSet = MenuItem(level, "playSetAction", tr("Play &Set"), {QKeySequence(Qt::SHIFT | Qt::Key_F5)});
  PlaceAfter(level, "playAction", commands.playSet);
  // Panel actions are added to the dock with WidgetWithChildrenShortcut, so Ctrl+Up and Ctrl+Down
  // work only while focus is inside the panel.
  const auto panelItem = [&](const char* name, const QString& caption, QKeySequence key) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    return action;
  };
  commands.moveEarlier = panelItem("moveEarlierAction", tr("Earlier"), QKeySequence(Qt::CTRL | Qt::Key_Up));
  commands.moveLater = panelItem("moveLaterAction", tr("Later"), QKeySequence(Qt::CTRL | Qt::Key_Down));
  commands.undoReorder = panelItem("undoReorderAction", tr("Undo Reorder"), {});
  commands.redoReorder = panelItem("redoReorderAction", tr("Redo Reorder"), {});
  // Two rows of buttons: the panel is as narrow as a thumbnail.
  QAction* const shownActions[] = {commands.newLevel, commands.playSet, commands.undoReorder,
                                         commands.moveEarlier, commands.moveLater, commands.redoReorder};
  for (int i = 0; i < 6; ++i) {
    auto* button = new QToolButton;
    button->setDefaultAction(shownActions[i]);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // i / 3 and i % 3 place the six actions in two rows of three: New, Play and Undo above, and
    // Earlier, Later and Redo below.
    buttons->addWidget(button, i / 3, i % 3);
  }
  toggleViewAction()->setText(tr("Level Se&t"));
  if (QMenu* view = window->menuBar()->findChild<QMenu*>(QStringLiteral("viewMenu"))) view->addAction(toggleViewAction());

  connect(commands.openSet, &QAction::triggered, this, [this] {
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Open Set"), QFile::decodeName(folder.c_str()));
    if (!chosen.isEmpty()) OpenSet(QFile::encodeName(chosen));
  });
  connect(commands.newLevel, &QAction::triggered, this, &SetPanel::NewLevel);
  connect(commands.playSet, &QAction::triggered, this, &SetPanel::PlaySet);
  connect(commands.moveEarlier, &QAction::triggered, this, [this] { MoveSelected(-1); });
  connect(commands.moveLater, &QAction::triggered, this, [this] { MoveSelected(1); });
  connect(commands.undoReorder, &QAction::triggered, this, [this] { StepReorder(true); });
  connect(commands.redoReorder, &QAction::triggered, this, [this] { StepReorder(false); });
  connect(&checks, &SetChecks::checked, this, &SetPanel::ShowBadge);
  connect(&checks, &SetChecks::allChecked, this, &SetPanel::allChecked);

  // The dock starts hidden; OpenSet shows it.
  window->addDockWidget(Qt::RightDockWidgetArea, this);
  hide();
  // With folder still empty, this shows no items and disables the set commands.
  ShowLevels();
}

bool SetPanel::OpenSet(const QByteArray& given) {
  std::string path = given.toStdString();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const BadgeCache kept = ReadBadgeCache(QFile::decodeName(QByteArray::fromStdString(path)));
  level::Result<std::vector<SetLevel>> read = ReadSet(path, colours, kept);
  // On failure, the open set, its cache and its reorder history are left as they were.
  if (!read.ok()) {
    host.fail(tr("Open Set"), tr("The folder cannot be opened as a set: %1").arg(QString::fromStdString(read.reason())));
    return false;
  }
  folder = std::move(path);
  cache = kept;
  set = std::move(read.value());
  // Reorder history belongs to one folder, so a newly opened set starts with none.
  undone.clear();
  redone.clear();
  ShowLevels();
  show();
  raise();
  CheckWhatIsUnknown();
  return true;
}

void SetPanel::Reload() {
  // The selection is restored by row number after the re-read, not by level.
  const int selected = Selected();
  level::Result<std::vector<SetLevel>> read = ReadSet(folder, colours, cache);
  if (!read.ok()) return host.fail(tr("Level Set"), QString::fromStdString(read.reason()));
  set = std::move(read.value());
  ShowLevels();
  if (selected >= 0 && selected < list->count()) list->setCurrentRow(selected);
  CheckWhatIsUnknown();
}

// A level saved into the set's folder under a new name joins the set.
void SetPanel::Saved(const QString& path) {
  // Comparing absolute directories matches any path into the set's folder. Reload then re-reads
  // every file, not only the saved one.
  if (!folder.empty() && QFileInfo(path).absoluteDir() == QDir(QFile::decodeName(QByteArray::fromStdString(folder))))
    Reload();
}

int SetPanel::Selected() const { return list->currentRow(); }

void SetPanel::ShowLevels() {
  {
    const QSignalBlocker quiet(list->model());
    list->clear();
  }
  for (std::size_t i = 0; i < set.size(); ++i) {
    const SetLevel& level = set[i];
    QImage picture = level.thumbnail;
    if (picture.isNull()) {
      picture = QImage(kThumbnailBox.width(), kUnreadableHeight, QImage::Format_RGB32);
      picture.fill(Qt::lightGray);
    }
    // The item's text is filled in by ShowItemBadge right after.
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(picture)), QString());
    item->setData(Qt::UserRole, int(i));
    list->addItem(item);
    ShowItemBadge(int(i));
  }
  ShowLine();
  const bool open = !folder.empty();
  // The set commands need an open folder, and undo and redo need entries on their stacks.
  for (QAction* action : {commands.newLevel, commands.playSet, commands.moveEarlier, commands.moveLater})
    action->setEnabled(open);
  commands.undoReorder->setEnabled(!undone.empty());
  commands.redoReorder->setEnabled(!redone.empty());
  emit shown();
}

void SetPanel::ShowItemBadge(int row) {
  const SetLevel& level = set[std::size_t(row)];
  QListWidgetItem* item = list->item(row);
  item->setText(level.shown + QLatin1Char('\n') + BadgeText(level.badge));
  item->setToolTip(BadgeText(level.badge));
  item->setForeground(VerdictColour(level.badge.verdict));
}

void SetPanel::ShowLine() {
  std::vector<Badge> badges;
  for (const SetLevel& level : set) badges.push_back(level.badge);
  line->Show(std::move(badges));
}

void SetPanel::CheckWhatIsUnknown() {
  std::vector<LevelToCheck> levels;
  // Only levels still at kChecking are sent, and each digest only once. Two files with the same
  // text are checked once, and ShowBadge then badges both.
  for (const SetLevel& level : set)
    if (level.badge.verdict == Verdict::kChecking &&
        std::none_of(levels.begin(), levels.end(), [&](const LevelToCheck& l) { return l.digest == level.digest; }))
      levels.push_back({level.digest, level.level});
  // The list is sent even when empty: Run then cancels any running check and, finding nothing
  // waiting, emits allChecked.
  checks.Run(std::move(levels));
}

void SetPanel::ShowBadge(const QByteArray& digest, const Badge& badge) {
  // The new badge joins the cache first, so the loop below finds it.
  cache[digest] = badge;
  // The cache keeps only what the set holds now.
  // Only the badges change: the list keeps its items, selection and scroll.
  BadgeCache kept;
  for (std::size_t i = 0; i < set.size(); ++i) {
    if (set[i].digest == digest) {
      set[i].badge = badge;
      ShowItemBadge(int(i));
    }
    // The member cache keeps every digest it has seen; only the file written is limited to the
    // current levels.
    if (const auto known = cache.find(set[i].digest); known != cache.end()) kept.insert(*known);
  }
  WriteBadgeCache(QFile::decodeName(QByteArray::fromStdString(folder)), kept);
  ShowLine();
  emit shown();
}

void SetPanel::OrderDragged() {
  std::vector<std::string> order;
  // Reads the order the drag left: row by row, each item's UserRole index names the level that now
  // stands there.
  for (int row = 0; row < list->count(); ++row)
    order.push_back(set[std::size_t(list->item(row)->data(Qt::UserRole).toInt())].name);
  Reorder(order);
}

void SetPanel::Reorder(const std::vector<std::string>& order) {
  std::vector<std::string> names;
  for (const SetLevel& level : set) names.push_back(level.name);
  const level::Result<std::vector<SetRename>> plan = PlanReorder(names, order);
  // A plan that cannot be made is reported. An empty plan asks nothing and renames nothing.
  if (!plan.ok()) {
    host.fail(tr("Reorder Set"), QString::fromStdString(plan.reason()));
  } else if (!plan.value().empty() &&
             QMessageBox::question(this, tr("Reorder Set"),
                                   tr("Put the levels in this order by renaming %n file(s) with a number in front?",
                                      nullptr, int(plan.value().size())),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes &&
             Rename(plan.value())) {
    // Only renames that went through can be undone, and a new reorder clears redo.
    undone.push_back(plan.value());
    redone.clear();
  }
  // Reload runs on every outcome, so a drag that was refused, cancelled or failed is put back in
  // the folder's actual order.
  Reload();
}

void SetPanel::MoveSelected(int by) {
  const int row = Selected();
  const int to = row + by;
  // Earlier on the first row, Later on the last row, or no selection does nothing.
  if (row < 0 || to < 0 || to >= int(set.size())) return;
  std::vector<std::string> order;
  for (const SetLevel& level : set) order.push_back(level.name);
  std::swap(order[std::size_t(row)], order[std::size_t(to)]);
  Reorder(order);
  // The selection follows the moved level to its new row, replacing the row Reload restored.
  list->setCurrentRow(to);
}

void SetPanel::StepReorder(bool undo) {
  auto& from = undo ? undone : redone;
  auto& to = undo ? redone : undone;
  if (from.empty()) return;
  // Undo applies the reversed form of the latest plan. A failed rename leaves both stacks
  // unchanged, and the panel is reloaded either way.
  if (Rename(undo ? Reversed(from.back()) : from.back())) {
    to.push_back(std::move(from.back()));
    from.pop_back();
  }
  Reload();
}

bool SetPanel::Rename(const std::vector<SetRename>& renames) {
  const level::Result<> applied = ApplyRenames(folder, renames);
  if (!applied.ok()) {
    host.fail(tr("Reorder Set"), tr("The set keeps its order: %1").arg(QString::fromStdString(applied.reason())));
    return false;
  }
  std::vector<std::pair<QString, QString>> paths;
  for (const SetRename& r : renames) paths.emplace_back(SetLevelPath(folder, r.from), SetLevelPath(folder, r.to));
  // The host is given the old and new full paths of each renamed file.
  host.renamed(paths);
  return true;
}

void SetPanel::NewLevel() {
  // The set is capped at kMostSetLevels, which matches the most levels the game plays from a
  // folder.
  if (set.size() >= std::size_t{kMostSetLevels})
    return host.fail(tr("New Level in Set"), tr("A set holds at most %1 levels.").arg(kMostSetLevels));
  QString name = QInputDialog::getText(this, tr("New Level in Set"), tr("Name of the new level:")).trimmed();
  if (name.isEmpty()) return;
  if (name.contains(QLatin1Char('/')))
    return host.fail(tr("New Level in Set"), tr("A level's name cannot hold a slash."));
  // The .lxt suffix is added unless the name already ends with it, in any letter case.
  if (!name.endsWith(QLatin1String(".lxt"), Qt::CaseInsensitive)) name += QLatin1String(".lxt");
  // The new level is numbered one past the set's current count: in a set of 4, it is number 5.
  const std::string fileName = PrefixedName(QFile::encodeName(name).toStdString(), int(set.size()) + 1);
  Document doc;
  MakeEmptyLevel(doc, kNewLevelSize.width, kNewLevelSize.height);
  const QString path = SetLevelPath(folder, fileName);
  QFile file(path);
  const level::Result<QByteArray> text = LevelFileText(doc);
  // NewOnly: a level already there under the name is never replaced.
  if (!text.ok() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(text.value()) != text.value().size())
    return host.fail(tr("New Level in Set"), tr("%1 could not be made: %2").arg(path, file.errorString()));
  file.close();
  Reload();
  // The new file is found by its name after the re-read and selected.
  for (std::size_t i = 0; i < set.size(); ++i)
    if (set[i].name == fileName) list->setCurrentRow(int(i));
  host.openLevel(path);
}

// The game plays the folder's levels that it can read, so the level's place
// counts only those before it.
void SetPanel::PlaySet() {
  // With nothing selected, play starts from the first level.
  const int row = std::max(0, Selected());
  if (folder.empty() || set.empty()) return;
  if (set[std::size_t(row)].level.empty())
    return host.fail(tr("Play Set"), tr("This level cannot be played: %1").arg(BadgeText(set[std::size_t(row)].badge)));
  // For example, with rows 0 to 3 where row 2 is unreadable, selecting row 3 gives place 3: rows 0
  // and 1 count, and row 2 does not.
  const auto place = std::count_if(set.begin(), set.begin() + row, [](const SetLevel& l) { return !l.level.empty(); }) + 1;
  // The game is started with --level, the place, and the folder.
  const level::Result<> started = StartGame(env.programFolder, env.launch,
                                            {QStringLiteral("--level"), QString::number(place), QFile::decodeName(folder.c_str())});
  if (!started.ok()) host.fail(tr("Play Set"), QString::fromStdString(started.reason()));
}

}  // namespace editor

// A key press through Dropla's main window on the largest boards: the key
// handled, the piece moved or turned and its changed rectangle on the
// window's surface.
#include <benchmark/benchmark.h>

#include <QKeyEvent>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "AppFolder.h"
#include "Application.h"
#include "MainWindow.h"
#include "Sound.h"

namespace {

// keys: pressed in turn, so the piece never runs into a wall.
void KeyPress(benchmark::State& state, int gameType, std::initializer_list<int> keys) {
  QTemporaryDir folder;
  platform::SetDataFolderForTests(folder.path().toStdString() + "/");
  const std::string type = std::to_string(gameType);
  std::ofstream(folder.path().toStdString() + "/dropla.ini")
      << "[Common]\nGameType=" << type << "\nSoundOn=0\nMusicOn=0\n[GameType" << type
      << "]\nTournament=0\nSize=2\nSpeed=0\nShowNext=1\n";
  platform::SetPlaySoundHandler([](const char*, unsigned) { return false; });
  TfmMain window;
  window.FormCreate();
  QCoreApplication::processEvents();
  for (int i = 0; i < 6; ++i) window.GameBoard->ShiftY(1);
  int moves = 0;
  window.GameBoard->OnBoardEvent = [&window, &moves](DroplaRoot* board, BoardEvent event, std::intptr_t arg) {
    if (event == beShifted || event == beRotated) ++moves;
    window.HandleBoardEvent(board, event, arg);
  };
  auto key = keys.begin();
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, *key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, *key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
    if (++key == keys.end()) key = keys.begin();
  }
  // Every press must have moved the piece for the figure to mean anything.
  state.counters["moved"] = benchmark::Counter(moves, benchmark::Counter::kAvgIterations);
  platform::SetPlaySoundHandler(nullptr);
  platform::SetDataFolderForTests("");
}

void RotateOnTheLargeHexBoard(benchmark::State& state) { KeyPress(state, 0, {Qt::Key_Up}); }
void ShiftOnTheLargeSquareBoard(benchmark::State& state) { KeyPress(state, 2, {Qt::Key_Left, Qt::Key_Right}); }
BENCHMARK(RotateOnTheLargeHexBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShiftOnTheLargeSquareBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::TApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

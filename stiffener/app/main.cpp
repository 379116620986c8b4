// tavro: buckling control of a stiffener.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("TAVRO: New File");
  window.resize(1024, 730);
  window.show();
  return app.exec();
}

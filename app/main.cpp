/*
 * Program entry: passes the arguments to RunTavilor and returns its exit code.
 */
#include "app/application.h"

int main(int argc, char** argv) {
  return tavilor::app::RunTavilor(argc, argv);
}

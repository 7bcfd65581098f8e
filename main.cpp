#include <cstdio>
int main() {
  std::puts("Vorlund: the window is not there yet.");
  return 0;
}

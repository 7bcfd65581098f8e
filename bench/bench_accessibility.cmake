# The worst press with and without someone listening for what the window tells assistive
# technology; bench/accessibility.sh runs it over the desktop's accessibility bus too.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(bench_accessibility bench_accessibility.cpp)
target_link_libraries(bench_accessibility PRIVATE vorlund_window Qt6::Test benchmark::benchmark)

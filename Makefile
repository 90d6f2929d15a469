# The two commands a newcomer needs: `make play` and `make check`.
# Every target first installs what is missing (Debian or Ubuntu, via apt-get).

BUILD      := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
GENERATOR  := -G Ninja
CMAKE_OPTS := -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(CI),-DWERROR=ON)
SANITIZE   := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
FUZZ_SECONDS ?= 60
FUZZ_MAX_LEN := 2097152  # a level string is at most about 2 MB
JOBS := $(shell nproc 2>/dev/null || echo 2)
PREFIX     ?= /usr/local

# What building and running the programs needs; what the tests and
# benchmarks add; what fuzzing adds.
BUILD_PACKAGES := build-essential cmake ninja-build pkg-config
# lrelease and lupdate build and check the translations, and Qt's CMake
# support for them (qt6-tools-dev); Qt's own texts (standard buttons, the
# file chooser) in other languages.
APP_PACKAGES   := qt6-base-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libsdl2-dev fonts-dejavu-core
# The install checks validate what is installed and build the package.
TEST_PACKAGES  := libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool \
                  desktop-file-utils appstream libxml2-utils shared-mime-info \
                  dpkg-dev file groff-base
FUZZ_PACKAGES  := clang libclang-rt-14-dev
# The browser page, and the browser that tests it.
WEB_PACKAGES   := emscripten chromium python3
WEB_BUILD      := build-web
# The same page with the browser test's hook: for the test, never shipped.
WEB_TEST_BUILD := build-web-test
EMSCRIPTEN_BUILD := build-emscripten
# Debian's emscripten runs on the system's node, which finds its modules here.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs
PREPARED       := $(abspath $(BUILD))/game/view/prepared_pictures.cpp
WEB_PORT       ?= 8320
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

# $(call apt_install,PACKAGES): installs those not yet installed.
define apt_install
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

.PHONY: all deps deps-app deps-fuzz deps-web web web-serve web-check configure configure-app build check play edit lxt bench fuzz clean install uninstall package

all: build

deps:
	$(call apt_install,$(BUILD_PACKAGES) $(APP_PACKAGES) $(TEST_PACKAGES))

deps-app:
	$(call apt_install,$(BUILD_PACKAGES) $(APP_PACKAGES))

deps-fuzz:
	$(call apt_install,$(BUILD_PACKAGES) $(FUZZ_PACKAGES))

deps-web:
	$(call apt_install,$(WEB_PACKAGES))

# The tests are configured every time: a folder first set up by `make play`
# has them switched off.
configure: deps
	cmake -S . -B $(BUILD) $(GENERATOR) $(CMAKE_OPTS) -DWITH_TESTS=ON

# The programs alone; a folder already configured keeps its tests.
configure-app: deps-app
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) $(GENERATOR) $(CMAKE_OPTS) -DWITH_TESTS=OFF

build: configure
	cmake --build $(BUILD)

check: build
	cd $(BUILD) && ctest -j$(JOBS) --output-on-failure --timeout 600 -LE long
	cmake -S . -B $(ASAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DWITH_QT=OFF \
	  $(if $(CI),-DWERROR=ON) -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" -DPREPARED_PICTURES=$(PREPARED)
	cmake --build $(ASAN_BUILD)
	cd $(ASAN_BUILD) && ctest -j$(JOBS) --output-on-failure --timeout 600 -LE long
	$(MAKE) web-check

# The game in a browser: $(WEB_BUILD)/ holds index.html, brindlemark.js and
# brindlemark.wasm, all a static host needs. The pictures are prepared by the
# desktop build.
web: configure-app deps-web
	cmake --build $(BUILD) --target gamedraw
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(EMSCRIPTEN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release \
	  -DWITH_QT=OFF -DWITH_TESTS=OFF $(if $(CI),-DWERROR=ON) -DPREPARED_PICTURES=$(PREPARED) \
	  -DWEB_OUTPUT=$(abspath $(WEB_BUILD)) -DWEB_TEST_OUTPUT=$(abspath $(WEB_TEST_BUILD))
	$(EMSCRIPTEN_ENV) cmake --build $(EMSCRIPTEN_BUILD)

web-serve: web
	@echo "Brindlemark at http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)

# The test page in headless Chromium against lxt's frames of the same key script.
web-check: web lxt
	$(EMSCRIPTEN_ENV) cmake --build $(EMSCRIPTEN_BUILD) --target brindlemark_test_page
	python3 tests/web/browser_frames.py $(BUILD)/tools/lxt/lxt $(WEB_TEST_BUILD) tests

lxt: configure-app
	cmake --build $(BUILD) --target lxt

play: configure-app
	cmake --build $(BUILD) --target brindlemark
	./$(BUILD)/game/brindlemark

edit: configure-app
	cmake --build $(BUILD) --target gridwright
	./$(BUILD)/editor/gridwright

# `make install PREFIX=DIR` (default /usr/local; DESTDIR is honoured). Without
# DESTDIR the desktop's caches are brought up to date so menus and .lxt files work at once.
REFRESH_CACHES = if [ -z "$(DESTDIR)" ]; then \
	  ! command -v update-mime-database >/dev/null || update-mime-database "$(PREFIX)/share/mime"; \
	  ! command -v update-desktop-database >/dev/null || update-desktop-database -q "$(PREFIX)/share/applications"; \
	  ! command -v gtk-update-icon-cache >/dev/null || gtk-update-icon-cache -qtf "$(PREFIX)/share/icons/hicolor"; \
	fi

# CMake's own manifest is rewritten by every install, the tests' too, so
# `make install` keeps its own list for `make uninstall`.
INSTALLED := $(BUILD)/installed-files.txt

install: configure-app
	cmake --build $(BUILD)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	@if [ -z "$(DESTDIR)" ]; then cp $(BUILD)/install_manifest.txt $(INSTALLED); fi
	@$(REFRESH_CACHES)

# Removes what the last `make install` wrote; give it the same PREFIX.
uninstall:
	@[ -f $(INSTALLED) ] || { echo "nothing installed from $(BUILD)"; exit 1; }
	xargs -d '\n' rm -f -- < $(INSTALLED)
	rm -f $(INSTALLED)
	@$(REFRESH_CACHES)

# The Debian package: $(BUILD)/brindlemark_<version>_<arch>.deb
package: build
	cd $(BUILD) && cpack -G DEB

bench: deps
	cmake -S . -B build-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench
	for b in build-bench/bench/*_bench; do $$b || exit 1; done

# Each target for FUZZ_SECONDS with inputs of up to FUZZ_MAX_LEN bytes: the
# readers and the game's world from the stored levels and seeds of the sizes
# that matter, the writer from random documents.
fuzz: deps-fuzz
	cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWITH_QT=OFF -DWITH_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD)
	fuzz/make_seeds.sh $(FUZZ_BUILD)/seeds
	mkdir -p $(FUZZ_BUILD)/corpus/level_fuzz $(FUZZ_BUILD)/corpus/writer_fuzz $(FUZZ_BUILD)/corpus/replay_fuzz \
	  $(FUZZ_BUILD)/artifacts
	$(FUZZ_BUILD)/fuzz/level_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) -timeout=10 \
	  -rss_limit_mb=2048 -artifact_prefix=$(FUZZ_BUILD)/artifacts/ \
	  $(FUZZ_BUILD)/corpus/level_fuzz fuzz/corpus $(FUZZ_BUILD)/seeds
	$(FUZZ_BUILD)/fuzz/writer_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) -timeout=10 \
	  -rss_limit_mb=2048 -artifact_prefix=$(FUZZ_BUILD)/artifacts/ $(FUZZ_BUILD)/corpus/writer_fuzz
	$(FUZZ_BUILD)/fuzz/replay_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) -timeout=10 \
	  -rss_limit_mb=2048 -artifact_prefix=$(FUZZ_BUILD)/artifacts/ $(FUZZ_BUILD)/corpus/replay_fuzz fuzz/replays

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) build-bench $(WEB_BUILD) $(WEB_TEST_BUILD) $(EMSCRIPTEN_BUILD)

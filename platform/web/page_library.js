// Emscripten runtime functions the page code (EM_JS in platform/web, SDL's audio) calls; listed
// as a dependency here since a "$" on the link line would be read by the shell.
mergeInto(LibraryManager.library, {
  fark_page_runtime: function () {},
  fark_page_runtime__deps: ['$autoResumeAudioContext', '$dynCall', '$stringToNewUTF8'],
});

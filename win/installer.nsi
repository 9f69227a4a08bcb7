; Installer for Odrell's Tolvane: the program folder for the current user
; (no administrator needed) or for all users, a Start-menu shortcut, an entry
; in Add/Remove Programs. /S installs silently, /CurrentUser or /AllUsers
; choose without the page. The uninstaller removes what was installed and
; keeps what the user added or changed there. Built by the `installer` target:
;   makensis -DVERSION=1.0.0 -DARCH=i686|x86_64 -DSTAGE=<staged program folder>
;            -DFILES=<files.nsh> -DICON=<tolvane.ico> -DOUTFILE=<setup.exe>
;            -DABOUT_URL=<url> -DHELP_URL=<url> installer.nsi
; (cmake/windows/package-program makes the staged folder and files.nsh.)
Unicode true
SetCompressor /SOLID lzma
; Common Controls 6 and sharp text at any display scale.
XPStyle on
ManifestDPIAware true
ManifestSupportedOS all

!define PRODUCT "Odrell's Tolvane"
!define PUBLISHER "Odrell"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OdrellTolvane"
!define PROGRAM_EXE "TolvaneStartup.exe"

!include "${FILES}"

; Administrators are asked whether to install for everyone or for themselves;
; other users install for themselves, without elevation.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
; An update or the uninstaller finds the earlier choice and folder.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!if "${ARCH}" == "x86_64"
  !define MULTIUSER_USE_PROGRAMFILES64
  Target amd64-unicode
!else
  Target x86-unicode
!endif
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "LogicLib.nsh"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
ShowInstDetails nevershow
ShowUninstDetails show
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Run ${PRODUCT}"
!define MUI_FINISHPAGE_RUN_FUNCTION RunProgram
!define MUI_UNFINISHPAGE_NOAUTOCLOSE

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  !if "${ARCH}" == "x86_64"
    SetRegView 64
  !endif
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !if "${ARCH}" == "x86_64"
    SetRegView 64
  !endif
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; Started in its own folder, as the shortcut starts it.
Function RunProgram
  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\${PROGRAM_EXE}"'
FunctionEnd

Section "Install"
  !insertmacro INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM_EXE}" "" "$INSTDIR\${PROGRAM_EXE}" 0 \
    SW_SHOWNORMAL "" "Create a web page, empty or from one of 108 site templates"

  ; SHCTX: HKLM for all users, HKCU for the current user.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM_EXE},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${ABOUT_URL}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "HelpLink" "${HELP_URL}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${INSTALLED_KB}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes one installed file unless its date or size is no longer the one it
; was installed with: then the user changed it, and it stays.
!macro REMOVE_FILE PATH SIZE
  Push "${SIZE}"
  Push "${PATH}"
  Call un.RemoveIfUnchanged
!macroend

Function un.RemoveIfUnchanged
  Exch $0  ; path below $INSTDIR
  Exch
  Exch $1  ; size as installed
  Push $2
  Push $3
  ${If} ${FileExists} "$INSTDIR\$0"
    GetFileTime "$INSTDIR\$0" $2 $3
    ${If} $2 = ${FILE_TIME_HIGH}
    ${AndIf} $3 = ${FILE_TIME_LOW}
      FileOpen $2 "$INSTDIR\$0" r
      FileSeek $2 0 END $3
      FileClose $2
    ${Else}
      StrCpy $3 -1
    ${EndIf}
    ${If} $3 = $1
      Delete "$INSTDIR\$0"
    ${Else}
      DetailPrint "Kept, changed since it was installed: $0"
    ${EndIf}
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  !insertmacro REMOVE_FILES
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${If} ${FileExists} "$INSTDIR\*.*"
    DetailPrint "Files you added or changed are kept in $INSTDIR."
    MessageBox MB_OK|MB_ICONINFORMATION \
      "${PRODUCT} is removed. Files you added or changed are kept in:$\r$\n$INSTDIR" /SD IDOK
  ${EndIf}
SectionEnd

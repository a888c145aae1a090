// Options used by the course
var ksv = {};
var ksvAssessScore = {};
var ksvFdbck = {};
var ksvMem = {};
var ksvObj = {};
var ksvPrefs = {};
var ksvRandom = {};
ksvFdbck.audio = {};
var ksvMain;
ksvObj.ksvBgLoaded = false;
ksvObj.version = 3.0;
ksvObj.ksvname = "";
ksvObj.ksvID = "";
ksvObj.ksvpwd = "";
ksvObj.progBarVertical = false;
ksvPrefs.progBarMoveType = false;
ksvPrefs.nextBtnDelayTimer 			= {};
// The colour of the line in Match the Pairs questions
ksvObj.lineColour = "#0000ff";
// The colour of the shadow line in Match the Pairs questions
ksvObj.lineShadow = "#808080";
ksvPrefs.autoLaunch = true;
ksvPrefs.winSize = [1008, 680];
ksvPrefs.mainMenuOnlyListMenu = false;
ksvPrefs.mainMenuDontAllowImages = false;
ksvPrefs.logoImage = "";
ksvPrefs.nextBtnDelayTimer.active = false;
ksvPrefs.nextBtnDelayTimer.right = 0;
ksvPrefs.nextBtnDelayTimer.top = 0;
ksvPrefs.accessible = {};
ksvPrefs.accessible.active = false;
ksvPrefs.accessible.keyboard = false;
ksvPrefs.accessible.colour = "#FFFF00";
ksvPrefs.accessible.thickness = 4;
ksvPrefs.accessible.title = "";
ksvObj.background = "";

ksvPrefs.title = "";
ksvPrefs.topicLabels = [];
ksvPrefs.bannerNames = [];

ksvPrefs.navTitles = ["", "", "", ""];
ksvPrefs.intDefaultFdbck = ["No, the correct answer is now shown.", "Yes, that is the correct answer.", "No, try again"];
ksvPrefs.assDefaultFdbck = ["No, that is not correct.", "Yes, that is the correct answer.", "No, try again"];
ksvFdbck.audio["again"] = ["",""];
ksvPrefs.fps = [];

ksvObj.projectPrefix = "my course";
ksvObj.projectSuf = ".htm";

ksvObj.projectType = "standalone";
// image type (generally)
ksvObj.imgExt = ".png";

ksvPrefs.popup = {};
ksvPrefs.popup.hasbg = true;
ksvPrefs.popup.bgcolor = "#FFFFFF";
//
/* General */
ksvPrefs.courseName = "";
ksvPrefs.courseCode = "";
ksvPrefs.courseDesc = "";
ksvPrefs.courseKeywords = "";
ksvPrefs.courseAuthor = "";
ksvPrefs.courseDate = "";
ksvPrefs.indexDisplay = [1,1,1,1,1];
ksvPrefs.courseObjectives = "";
ksvPrefs.courseAudience = "";
// Is it a single topic course: [true, false]
ksvPrefs.singleTopic = true;
ksvPrefs.mainFontSize = 75;
ksvPrefs.fontSizeBtnsVisible = false;
//
// Buttons
ksvPrefs.navbuttonDefaultColor = "#FFFFFF";
ksvPrefs.navbuttonHoverColor = "#FFCC00";
ksvPrefs.navbuttonInactiveColor = "#808080";
ksvPrefs.sunbuttonDefaultColor = "#FFFFFF";
ksvPrefs.sunbuttonHoverColor = "#FFCC00";
ksvPrefs.sunbuttonInactiveColor = "#808080";
ksvPrefs.nextVisible = true;
ksvPrefs.nextTime = null;
ksvPrefs.backVisible = true;
ksvPrefs.menuVisible = true;
ksvPrefs.quitVisible = true;
ksvPrefs.progressVisible = true;

ksvPrefs.disableDoneUntilUserAttempt = false;
ksvPrefs.disableDoneUntilUserAttemptTest = false;
//
// Interactivity
ksvPrefs.showCorrect = true;
ksvPrefs.allowQuestTries = 1;
ksvPrefs.showFeedback = true;
ksvPrefs.nextEnabled = false;
// Is the done button visible during a question [true, false] default true
ksvPrefs.doneVisible = true;

ksvPrefs.useMCToggleBtn = 0;

// which topics have assessable questions
// [topic zero, one, two, three,...]
ksvPrefs.assessable = [0];

// Assessment
// Is the last topic an assessment
ksvPrefs.assessment = false;
//
ksvPrefs.assessAllowQuestTries  = 1;
ksvPrefs.assessShowCorrect = false;
ksvPrefs.assessFeedback = false;
ksvPrefs.assessTimeLimit = false;
ksvPrefs.assessTimeEach = null;
ksvPrefs.assessTimeAll = null;
ksvPrefs.showTimeRemaining = true;
ksvPrefs.assessNumQuestions = null;
ksvPrefs.assessPassMark = 80;
ksvPrefs.assessRandom = false;
ksvPrefs.assessOptionsRandom = true;
// limit the number of assessment attempts (0 is no limit)
ksvPrefs.assessTryLimit = 0;
//
// can a user go backwards from a question to a non-question
// by default, no (false)
ksvPrefs.assessPrevToNonQuestion = false;
ksvPrefs.assessNextEnabled = true;
ksvPrefs.assessBackEnabled = false;
ksvPrefs.assessMenuEnabled = true;
ksvPrefs.assessDoneVisible = true;

// Can the state of questions be remembered
// They will only be remembered if: it's an assessment; it's not timed per question;
// the correct answer is not shown; feedback is not given; and, the Done button is visible
ksvPrefs.assessMemory = false;
if (ksvPrefs.assessment && 
   !ksvPrefs.assessTimeEach && 
   !ksvPrefs.assessShowCorrect && 
   !ksvPrefs.assessFeedback && 
   ksvPrefs.assessDoneVisible) {
	   ksvPrefs.assessMemory = true;
}
// Management
ksvPrefs.signin = false;
ksvPrefs.selfRegister = false;
ksvPrefs.reqUsername = true;
ksvPrefs.labelName = "Name";
ksvPrefs.reqID = true;
ksvPrefs.labelID = "ID";
ksvPrefs.reqPwd = true;
ksvPrefs.labelPwd = "Password";
ksvPrefs.labelPwd2 = "Re-enter Password";
// do you want data recorded
ksvPrefs.record = false;
// email
ksvPrefs.sendEmail = false;
ksvPrefs.email = "Enter email address here";
// local db
ksvPrefs.localDB = false;
ksvPrefs.table = "";
// web db
ksvPrefs.webDB = false;
// Connected to SCORM LMS
ksvPrefs.LMS = false;
ksvPrefs.LMSversion = 12;
// Once a SCO is passed and the score
//cannot be changed by the SCO
ksvPrefs.LMSProtectPassedStatus = false;
// resume
ksvPrefs.allowResume = false;

/////////////
//Outline
//////////////////
ksvPrefs.search						= {};
ksvPrefs.search.win 					= null;
ksvPrefs.search.label				= "Search";
ksvPrefs.search.closeOnSelect 		= false;
ksvPrefs.outline 				    = {};
ksvPrefs.outline.activate 			    = false;
ksvPrefs.outline.win 				= null;
ksvPrefs.outline.label 					= "OUTLINE";
ksvPrefs.outline.closeOnSelect 			= false;
ksvPrefs.outline.width                    = 300;
ksvPrefs.outline.height                   = 680;
ksvPrefs.outline.left 					= "12px";
ksvPrefs.outline.top 					    = "4px";
ksvPrefs.outline.font 					= "Arial";
ksvPrefs.outline.fontSize 			    = "10px";
ksvPrefs.outline.weight					= "bold";
ksvPrefs.outline.color 					= "#000000";
ksvPrefs.outline.button					= true;
ksvPrefs.outline.assessVisible					= true;
ksvPrefs.nextBtnDelay                     = 0;
ksvPrefs.completeTopicsInOrder            = false;
ksvPrefs.autoProgress                     = false;
ksvPrefs.autoProgressTest = false;
ksvPrefs.autoProgressOnDone = false;
ksvPrefs.autoProgressOnDoneTest = false;
ksvPrefs.expiry = {};
ksvPrefs.expiry.isSet   = false;
ksvPrefs.expiry.day   = 1;
ksvPrefs.expiry.month = 1;
ksvPrefs.expiry.year  = 1970;
ksvPrefs.expiry.msg   = "This course has now expired";
ksvPrefs.noNextAtTopicEnd = false;
ksvPrefs.cmiExit = "suspend";
ksvPrefs.hasGlossary					= false;
ksvPrefs.assessGlossaryVisible				= true;
ksvPrefs.hasHelp						= false;
ksvPrefs.assessHelpVisible					= true;
ksvPrefs.rtl = false;
ksvPrefs.Vorlani = (ksvObj.projectType == "vorlani");
ksvPrefs.hasTouch = (function() {
if (document && document.createEvent) {
try {
document.createEvent('TouchEvent');
return true;
} catch (e) {
return false;
}
}
return false;
})();

ksvPrefs.hasGesture = (function() {
if (document && document.createEvent) {
try {
document.createEvent('GestureEvent');
return true;
} catch (e) {
return false;
}
}
return false;
})();

// if testing then click on the edges mimics a swipe
ksvPrefs.testing = false;

ksvPrefs.swipeDirection = {};
// set to true if any of the nav directions is true
// currently only 3 directions: menu, back, and next
// or it is published as an App
ksvPrefs.swipeDirection.activate = false;
// menu can only be true of it is a multi-topic course
ksvPrefs.swipeDirection.menu = false;
ksvPrefs.swipeDirection.back = false;
ksvPrefs.swipeDirection.next = false;
ksvPrefs.orientation = "landscape";
ksvPrefs.branching = {};
ksvPrefs.branching.activate = false;
ksvPrefs.branching.allkeys    = [];
ksvPrefs.checkBranching = function(lc) {
	// returning FALSE means no branch found
	// No associated branches
if (!ksv.branches || !ksv.branches[lc] ||
	!ksvPrefs.branching.activate) {
	return true;
}
	var i, j, count, current = ksv.branches[lc];
	if (!ksvPrefs.branching.activate || !current || !current.length) {
		return true;
	}
	for (i = 0; i < ksvPrefs.branching.allkeys.length; i++) {
		// Has a key been assigned for the tree
		if (!current[i] || !current[i].length) {
			continue;
		}
		count = 0;
		// For the tree, does a branch match at least one screen branch
		for (j = 0; j < current[i].length; j++) {
			if (current[i][j] == ksvPrefs.branching.key[i]) {
				count = 1;
				break;
			}
		}
		if (!count) {
			return false;
		}
	}
	return true;
};
